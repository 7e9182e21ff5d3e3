#pragma once
// The resources that our build embeds into an ELF executable: the compiled resource data
// (.res) of its resource script, in a section of its own (WinResources.h).

#include <memory>

#include "platform/linux/WinResources.h"

// The name of the ELF section that carries the embedded .res data; the build's
// resources/winres.cmake reads it from here.
inline constexpr char kEmbeddedResourceSection[] = ".winres";

// The resource table of the .res data in the ELF file's kEmbeddedResourceSection, 32- or
// 64-bit, of either byte order. Nothing for any other file, or for one without that section
// or whose section lies outside the file.
std::unique_ptr<ResourceContainer> OpenEmbeddedResources(const ByteSource& file);
