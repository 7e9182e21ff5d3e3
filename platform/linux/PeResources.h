#pragma once
// The resources of a PE image (WinResources.h).

#include <memory>

#include "platform/linux/WinResources.h"

// The resource table of a PE32 or PE32+ image: its resource directory, three levels deep
// (type, name, language). Nothing for any other file, or for an image without a resource
// directory or whose directory lies outside its sections.
std::unique_ptr<ResourceContainer> OpenPeResources(const ByteSource& file);
