# rb_module(NAME [DEPS ...]) declares the library of the folder it is called from,
# made of every .cpp below that folder. Modules are object libraries so that the
# component classes a translation unit registers by name are always linked; final
# targets (the game, the tests, the benchmarks) call rb_link_all.
#
# A module's headers are reachable only through an include root of its own,
# build/include/NAME, which holds one link to the folder ("sdk" or "platform/render")
# so that includes keep their src/-relative spelling. A module sees its own root and
# those of the modules it lists in DEPS (and theirs: a header may include what its
# module declares): an include across an undeclared edge does not compile.
# scripts/check-layers.pl checks that DEPS are exact and point one way.
set_property(GLOBAL PROPERTY RB_ALL_MODULES "")

function(rb_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  get_filename_component(link_parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  set(link ${root}/${folder})
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} target)
    if(NOT target STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      file(REMOVE ${link})
    endif()
  endif()
  if(NOT IS_SYMLINK ${link})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
  endif()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${root})
    if(M_DEPS)
      target_link_libraries(${name} PUBLIC ${M_DEPS})
    endif()
    set_property(GLOBAL APPEND PROPERTY RB_ALL_MODULES ${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    if(M_DEPS)
      target_link_libraries(${name} INTERFACE ${M_DEPS})
    endif()
  endif()
endfunction()

# Links every module of the code base into a final target. --as-needed: a library
# named in the link but not used is not loaded at every start.
function(rb_link_all target)
  get_property(mods GLOBAL PROPERTY RB_ALL_MODULES)
  target_link_libraries(${target} PRIVATE ${mods})
  target_link_options(${target} PRIVATE LINKER:--as-needed)
endfunction()
