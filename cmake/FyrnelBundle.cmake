# Assembles, for each host version V:
#   fyrnel_plugin_usage   what code built against the plug-in needs, without a host version
#   fyrnel_plugin_AI<V>   static library of all plug-in code (tests link it directly)
#   fyrnel_bundle_AI<V>   the bundle bundles/<V>/fyrnel.aip/Contents/Linux/fyrnel.so, exporting only
#                         PluginMain, with the shipped data in Contents/Resources (resources/ and
#                         the folders listed in FYRNEL_BUNDLE_RESOURCES, made by the targets in
#                         FYRNEL_BUNDLE_RESOURCE_TARGETS)
get_property(_plugin_objects GLOBAL PROPERTY FYRNEL_PLUGIN_OBJECTS)
get_property(_plugin_versioned GLOBAL PROPERTY FYRNEL_PLUGIN_VERSIONED)
get_property(_plugin_link GLOBAL PROPERTY FYRNEL_PLUGIN_LINK)
get_property(_bundle_resources GLOBAL PROPERTY FYRNEL_BUNDLE_RESOURCES)
get_property(_bundle_resource_targets GLOBAL PROPERTY FYRNEL_BUNDLE_RESOURCE_TARGETS)

add_library(fyrnel_plugin_usage INTERFACE)
target_include_directories(fyrnel_plugin_usage INTERFACE ${CMAKE_SOURCE_DIR})
target_link_libraries(fyrnel_plugin_usage INTERFACE fyrnel_sdk ${_plugin_link})

foreach(V ${FYRNEL_HOST_VERSIONS})
  set(_objs)
  foreach(obj ${_plugin_objects})
    list(APPEND _objs $<TARGET_OBJECTS:${obj}>)
  endforeach()
  add_library(fyrnel_plugin_AI${V} STATIC ${_plugin_versioned} ${_objs})
  fyrnel_warnings(fyrnel_plugin_AI${V})
  target_compile_definitions(fyrnel_plugin_AI${V} PUBLIC FYRNEL_HOST_VERSION=${V})
  target_link_libraries(fyrnel_plugin_AI${V} PUBLIC fyrnel_plugin_usage)
  if(TARGET TQADMQt5Manager_AI${V})
    target_link_libraries(fyrnel_plugin_AI${V} PUBLIC TQADMQt5Manager_AI${V})
  endif()

  set(_bundle "${FYRNEL_BUNDLES_DIR}/${V}/fyrnel.aip")
  add_library(fyrnel_bundle_AI${V} MODULE "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  target_link_libraries(fyrnel_bundle_AI${V} PRIVATE
    "$<LINK_LIBRARY:WHOLE_ARCHIVE,fyrnel_plugin_AI${V}>")
  set_target_properties(fyrnel_bundle_AI${V} PROPERTIES
    PREFIX "" OUTPUT_NAME "fyrnel" SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY "${_bundle}/Contents/Linux"
    BUILD_RPATH "$ORIGIN/../Frameworks"
    LINK_DEPENDS "${CMAKE_SOURCE_DIR}/wrapper/PluginMain.map")
  target_link_options(fyrnel_bundle_AI${V} PRIVATE ${FYRNEL_NO_UNDEFINED}
    "-Wl,--version-script=${CMAKE_SOURCE_DIR}/wrapper/PluginMain.map")

  # Shipped data: resources/ as it stands, then the folders made at build time (the pictures).
  # Copied on every build, before the library is linked, so that a changed file reaches the bundle
  # even when the code has not changed.
  set(_copies)
  foreach(folder ${_bundle_resources})
    list(APPEND _copies COMMAND ${CMAKE_COMMAND} -DSRC=${folder} -DDST=${_bundle}/Contents/Resources
                        -P ${CMAKE_SOURCE_DIR}/cmake/CopyResources.cmake)
  endforeach()
  add_custom_target(fyrnel_bundle_resources_AI${V}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${_bundle}/Contents/Resources"
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/resources -DDST=${_bundle}/Contents/Resources
            -P ${CMAKE_SOURCE_DIR}/cmake/CopyResources.cmake
    ${_copies}
    VERBATIM)
  if(_bundle_resource_targets)
    add_dependencies(fyrnel_bundle_resources_AI${V} ${_bundle_resource_targets})
  endif()
  add_dependencies(fyrnel_bundle_AI${V} fyrnel_bundle_resources_AI${V})
endforeach()
