# The build follows the architecture: every folder of the engine and every floor of the game is one
# object library, a module, that names the modules and external libraries it uses. Its sources
# compile once; the executables link them through the `engine` and `game` bundles and the test
# programs through a module's closure (the module and everything it names, recursively).
#
# Each module also gets a link check, `link_check_<module>`: its objects linked with only those
# of its closure and its externals, into an executable whose main does nothing. Every object of a
# link is taken whole, so a call into a module it does not name is an undefined reference and the
# build fails on that target. The objects are position-independent executable code, which a
# shared object cannot take without compiling everything again with -fPIC; an executable link
# gives the same check for the price of a link. `crease_link_checks` builds them all.

set_property(GLOBAL PROPERTY CREASE_MODULES "")
add_custom_target(crease_link_checks)
set(CREASE_LINK_CHECK_MAIN ${CMAKE_BINARY_DIR}/stubs/link_check_main.cpp)
file(WRITE ${CREASE_LINK_CHECK_MAIN} "int main() { return 0; }\n")
add_library(crease_link_check_main OBJECT ${CREASE_LINK_CHECK_MAIN})

# -Wall -Wextra for all of our code; errors with CREASE_WERROR (./test and CI turn it on, a
# packager's compiler may warn where ours does not).
# GCC's maybe-uninitialized warning misfires on the sanitizers' instrumentation (inside
# std::function and std::regex, for one), so the sanitized build leaves it to the plain one.
function(crease_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${CREASE_WERROR}>:-Werror>
    $<$<BOOL:${CREASE_SANITIZE}>:-Wno-maybe-uninitialized>)
endfunction()

# crease_module(NAME DIR... [EXCLUDE DIR...] [DEPS dep...]): an object library of every .cpp under
# the folders, less those under the excluded folders.
# DEPS named engine_* or game_* are modules below this one; anything else is an external library.
function(crease_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_UNPARSED_ARGUMENTS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/")
  endforeach()
  if(NOT sources)
    set(stub ${CMAKE_BINARY_DIR}/stubs/${name}.cpp)
    file(WRITE ${stub} "// ${name} has no sources yet.\n")
    list(APPEND sources ${stub})
  endif()
  set(modules "")
  set(externals "")
  foreach(dep ${ARG_DEPS})
    if(dep MATCHES "^(engine|game)_")
      list(APPEND modules ${dep})
    else()
      list(APPEND externals ${dep})
    endif()
  endforeach()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${modules} ${externals})
  set_target_properties(${name} PROPERTIES CREASE_MODULE_DEPS "${modules}"
    CREASE_EXTERNALS "${externals}")
  crease_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY CREASE_MODULES ${name})
endfunction()

# The modules and every module they depend on, in dependency order.
function(crease_closure out)
  set(result "")
  set(pending ${ARGN})
  while(pending)
    list(POP_FRONT pending module)
    if(NOT module IN_LIST result)
      list(APPEND result ${module})
      get_target_property(deps ${module} CREASE_MODULE_DEPS)
      if(deps)
        list(APPEND pending ${deps})
      endif()
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Links the objects of the modules and of everything they depend on into a target.
function(crease_link_modules target)
  crease_closure(all ${ARGN})
  foreach(module ${all})
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${module}>)
    get_target_property(externals ${module} CREASE_EXTERNALS)
    if(externals)
      target_link_libraries(${target} PUBLIC ${externals})
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# A link check for every module declared so far; call once, after the last crease_module.
function(crease_link_checks)
  get_property(modules GLOBAL PROPERTY CREASE_MODULES)
  foreach(module ${modules})
    set(check link_check_${module})
    add_executable(${check} $<TARGET_OBJECTS:crease_link_check_main>)
    crease_link_modules(${check} ${module})
    set_target_properties(${check} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link_checks)
    # The check only links: no debug info is written out.
    target_link_options(${check} PRIVATE -Wl,--strip-debug)
    add_dependencies(crease_link_checks ${check})
  endforeach()
endfunction()

# crease_bundle(NAME module...): a static library of exactly these modules' objects.
function(crease_bundle name)
  add_library(${name} STATIC)
  foreach(module ${ARGN})
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${module}>)
    get_target_property(externals ${module} CREASE_EXTERNALS)
    if(externals)
      target_link_libraries(${name} PUBLIC ${externals})
    endif()
  endforeach()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()
