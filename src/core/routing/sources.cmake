# Sources of the core's routing folder (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
)
