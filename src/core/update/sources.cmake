# Sources of the core's update folder (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/version_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/update_offer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ini_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/update_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/installer_signature.cpp
  ${CMAKE_CURRENT_LIST_DIR}/installer_launch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/own_address.cpp
  ${CMAKE_CURRENT_LIST_DIR}/update_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updatee.cpp
)
