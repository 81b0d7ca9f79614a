# Sources of the core's maintenance folder (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/admin_password.cpp
  ${CMAKE_CURRENT_LIST_DIR}/admin_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/time_cell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/route_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/train_editor_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/train_editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/train_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/train_save.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphic_corrections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphic_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/segment_editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/segment_editor_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/segment_network.cpp
  ${CMAKE_CURRENT_LIST_DIR}/segment_references.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fare_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fare_editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/via_editor.cpp
)
