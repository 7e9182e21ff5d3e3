# The code pages' byte-to-character tables, made at build time from Qt's converters by
# make_code_page_tables, for the targets that compile platform/linux/CodePage.cpp.
#   glyphane_code_page_tables(TARGET)
function(glyphane_code_page_tables target)
  if(NOT TARGET make_code_page_tables)
    add_executable(make_code_page_tables ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/MakeCodePageTables.cpp)
    target_link_libraries(make_code_page_tables PRIVATE Qt6::Core)
  endif()
  set(folder ${CMAKE_BINARY_DIR}/generated)
  set(tables ${folder}/CodePageTables.inc)
  if(NOT TARGET code_page_tables)
    add_custom_command(
      OUTPUT ${tables}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND make_code_page_tables ${tables}
      DEPENDS make_code_page_tables
      COMMENT "Making the code pages' tables")
    add_custom_target(code_page_tables DEPENDS ${tables})
  endif()
  add_dependencies(${target} code_page_tables)
  target_include_directories(${target} PRIVATE ${folder})
endfunction()
