# What every target of ours compiles against.
add_library(dornel_base INTERFACE)
target_include_directories(dornel_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(dornel_base INTERFACE Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(dornel_precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(dornel_precompiled PRIVATE dornel_base)
target_precompile_headers(dornel_precompiled PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)

# Sets `variable` to the C++ files in and below the current folder, less any main.cpp.
function(dornel_sources variable)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS *.cpp *.h)
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

function(dornel_use_base target)
  target_link_libraries(${target} PUBLIC dornel_base)
  target_precompile_headers(${target} REUSE_FROM dornel_precompiled)
endfunction()

# Makes the current folder the static library `target` and the QML module `uri`.
function(dornel_module target uri)
  dornel_sources(sources)
  file(GLOB_RECURSE templates CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
  string(REPLACE "." "/" path ${uri})
  if(NOT DORNEL_COMPILE_QML)
    set(cachegen NO_CACHEGEN)
  endif()

  # AUTOMOC looks for new headers only when a CMake file has changed.
  file(CONFIGURE OUTPUT Sources.cmake CONTENT "# ${sources}\n")
  include(${CMAKE_CURRENT_BINARY_DIR}/Sources.cmake)

  add_library(${target} STATIC)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  # Qt 6.4 turns some bindings into C++ that crashes.
  set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  qt_add_qml_module(${target}
    URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${path}
    SOURCES ${sources} QML_FILES ${templates} NO_LINT ${cachegen})
  dornel_use_base(${target})

  # The generated type registration includes each header by its bare name.
  list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
  list(REMOVE_DUPLICATES folders)
  target_include_directories(${target} PRIVATE ${folders})
endfunction()
