# Sources of the core's map folder (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/map_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_hover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_labels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_loader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_pan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_records.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_selection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_snap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_style.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_zoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_drag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_position.cpp
)
