# rb_module(NAME [DEPS ...]) declares the library of the folder it is called from,
# made of every .cpp below that folder. Modules are object libraries so that the
# component classes a translation unit registers by name are always linked; final
# targets (the game, the tests, the benchmarks) call rb_link_all.
set_property(GLOBAL PROPERTY RB_ALL_MODULES "")

function(rb_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(M_DEPS)
      target_link_libraries(${name} PUBLIC ${M_DEPS})
    endif()
    set_property(GLOBAL APPEND PROPERTY RB_ALL_MODULES ${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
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
