# Build helpers shared by every directory.

# intercept_tls_get_addr=0: this runtime guesses the extent of a dynamic TLS block from a
# header it expects at a page offset of 16; a block that merely starts there gives a wild range
# that crashes the leak checker's tracer at exit ("Tracer caught signal 11"). The blocks stay
# reachable for the leak checker through the thread's DTV all the same.
set(BREVMONT_TEST_ENV
  "QT_QPA_PLATFORM=offscreen"
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=0:intercept_tls_get_addr=0"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  "BREVMONT_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
  "BREVMONT_BINARY_DIR=${CMAKE_BINARY_DIR}")

# Adds every directory holding a CMakeLists.txt below the given roots, in sorted order.
function(brevmont_add_all_directories)
  set(_files)
  foreach(_root IN LISTS ARGN)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${_root})
      file(GLOB_RECURSE _found LIST_DIRECTORIES false RELATIVE ${CMAKE_SOURCE_DIR}
           CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${_root}/CMakeLists.txt)
      list(APPEND _files ${_found})
    endif()
  endforeach()
  list(SORT _files)
  foreach(_file IN LISTS _files)
    get_filename_component(_dir ${_file} DIRECTORY)
    add_subdirectory(${_dir})
  endforeach()
endfunction()

# brevmont_add_glob_library(<target> STATIC|SHARED [LIBS ...] [PUBLIC_LIBS ...])
# Builds every .cpp/.h of the current directory (not below it) into one library.
function(brevmont_add_glob_library target kind)
  cmake_parse_arguments(L "" "" "LIBS;PUBLIC_LIBS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  list(FILTER _sources INCLUDE REGEX "\\.(cpp|c)$")
  if(NOT _sources)
    # Nothing to compile yet: a header-only interface.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/include)
    target_link_libraries(${target} INTERFACE ${L_LIBS} ${L_PUBLIC_LIBS})
    return()
  endif()
  file(GLOB _headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${target} ${kind} ${_sources} ${_headers})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/include)
  target_link_libraries(${target} PRIVATE ${L_LIBS} PUBLIC ${L_PUBLIC_LIBS})
  if(kind STREQUAL "SHARED" OR kind STREQUAL "MODULE")
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  elseif(kind STREQUAL "STATIC")
    # The program's static libraries call each other in cycles: two scans of a cycle can
    # leave a symbol that only its last library asks for.
    set_target_properties(${target} PROPERTIES LINK_INTERFACE_MULTIPLICITY 3)
  endif()
endfunction()

# The command that runs cmd on a virtual X server of its own. Each test starts looking for a
# free display at a number of its own: xvfb-run -a alone lets tests started together pick the
# same display, and one of them then finds no server.
# screen: the server's screen, 1280x1024x24 when empty.
function(brevmont_xvfb_command out cmd screen)
  get_property(_next GLOBAL PROPERTY BREVMONT_NEXT_DISPLAY)
  if(NOT _next)
    set(_next 200)
  endif()
  math(EXPR _after "${_next} + 4")
  set_property(GLOBAL PROPERTY BREVMONT_NEXT_DISPLAY ${_after})
  if(NOT screen)
    set(screen 1280x1024x24)
  endif()
  set(${out} xvfb-run -n ${_next} -a -s "-screen 0 ${screen}" ${cmd} PARENT_SCOPE)
endfunction()

# brevmont_add_test(<name> SOURCES ... [LIBS ...] [XVFB] [SILENT_RESOLVER] [SCREEN WxHxD] [TIMEOUT s]
#                   [TIMEZONES tz ...] [ENV k=v ...])
# One Qt Test executable, registered with CTest (once per time zone when TIMEZONES is given).
# SILENT_RESOLVER runs it where names resolve only through its CSilentNameServer.
function(brevmont_add_test name)
  cmake_parse_arguments(T "XVFB;SILENT_RESOLVER" "TIMEOUT;SCREEN" "SOURCES;LIBS;TIMEZONES;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/include)
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set(_cmd $<TARGET_FILE:${name}>)
  set(_env ${BREVMONT_TEST_ENV} ${T_ENV})
  if(T_XVFB)
    list(REMOVE_ITEM _env "QT_QPA_PLATFORM=offscreen")
    list(APPEND _env "QT_QPA_PLATFORM=xcb")
    # libxkbcommon-x11 hands strndup buffers without a terminating NUL, which the
    # strict string checks take for an overflow.
    list(TRANSFORM _env REPLACE "strict_string_checks=1" "strict_string_checks=0")
  endif()
  if(T_TIMEZONES)
    foreach(_tz IN LISTS T_TIMEZONES)
      string(REPLACE "/" "_" _tzname ${_tz})
      set(_run ${_cmd})
      if(T_XVFB)
        brevmont_xvfb_command(_run "${_cmd}" "${T_SCREEN}")
      endif()
      add_test(NAME ${name}_${_tzname} COMMAND ${_run})
      set_tests_properties(${name}_${_tzname} PROPERTIES TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "${_env};TZ=${_tz}")
    endforeach()
  else()
    if(T_XVFB)
      brevmont_xvfb_command(_cmd "${_cmd}" "${T_SCREEN}")
    endif()
    if(T_SILENT_RESOLVER)
      target_link_libraries(${name} PRIVATE SilentResolver)
      list(PREPEND _cmd ${CMAKE_SOURCE_DIR}/tests/Support/SilentResolver/with-silent-resolver)
    endif()
    add_test(NAME ${name} COMMAND ${_cmd})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${_env}")
  endif()
endfunction()
