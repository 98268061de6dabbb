# The plug-in bundle and the Qt manager library are built once per host version. Code that is the
# same in every build is compiled once into object libraries; the few files that differ between
# host versions are listed as versioned sources and compiled once per version with
# FYRNEL_HOST_VERSION set.

# Appends a library's OBJECTS and VERSIONED sources to the global properties <prefix>_OBJECTS and
# <prefix>_VERSIONED.
function(_fyrnel_collect_part prefix)
  cmake_parse_arguments(ARG "" "" "OBJECTS;VERSIONED" ${ARGN})
  foreach(obj ${ARG_OBJECTS})
    set_property(GLOBAL APPEND PROPERTY ${prefix}_OBJECTS ${obj})
  endforeach()
  foreach(src ${ARG_VERSIONED})
    get_filename_component(abs "${src}" ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY ${prefix}_VERSIONED ${abs})
  endforeach()
endfunction()

# fyrnel_plugin_part(OBJECTS <object library>... VERSIONED <source>...)
# Adds a subsystem's shared objects and versioned sources to the plug-in bundle.
function(fyrnel_plugin_part)
  _fyrnel_collect_part(FYRNEL_PLUGIN ${ARGN})
endfunction()

# fyrnel_qtmanager_part(OBJECTS <object library>... VERSIONED <source>...)
# The same for the Qt manager library.
function(fyrnel_qtmanager_part)
  _fyrnel_collect_part(FYRNEL_QTMANAGER ${ARGN})
endfunction()

# fyrnel_plugin_link(<target>...): libraries every build of the plug-in links against.
function(fyrnel_plugin_link)
  set_property(GLOBAL APPEND PROPERTY FYRNEL_PLUGIN_LINK ${ARGN})
endfunction()
