# Translations: lrelease turns every resources/translations/brevmont_<code>.ts into
# translations/brevmont_<code>.qm beside the program. scripts/update-translations
# refreshes the English file from the sources.
find_package(Qt5LinguistTools 5.15 REQUIRED)

file(GLOB _brevmont_ts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/translations/brevmont_*.ts)
set(_brevmont_qm)
foreach(_ts IN LISTS _brevmont_ts)
  get_filename_component(_base ${_ts} NAME_WE)
  set(_qm ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations/${_base}.qm)
  add_custom_command(OUTPUT ${_qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations
    COMMAND Qt5::lrelease -silent ${_ts} -qm ${_qm}
    DEPENDS ${_ts}
    COMMENT "Releasing ${_base}.qm"
    VERBATIM)
  list(APPEND _brevmont_qm ${_qm})
endforeach()
add_custom_target(brevmont_translations ALL DEPENDS ${_brevmont_qm})
