# The recordings of the breath sounds board, the applause, and the spoken
# sounds the voice recordings are made from.

# The board names its recordings in its table; the generator refuses to run
# when its recipes and that table differ.
set(board_table "${PROJECT_SOURCE_DIR}/src/aids/breathsoundtable.cpp")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${board_table}")
file(STRINGS "${board_table}" board_rows REGEX "\"[^\"]+\\.wav\"")
set(breath_sounds_dir "${VOSKHORN_PROGRAM_DIR}/BreathSounds")
set(breath_sounds "")
foreach(row IN LISTS board_rows)
    string(REGEX MATCH "\"([^\"]+\\.wav)\"" _ "${row}")
    list(APPEND breath_sounds "${breath_sounds_dir}/${CMAKE_MATCH_1}")
endforeach()

set(voice_dir "${VOSKHORN_MEDIA_SCRATCH}/voice")
set(voices
    "${voice_dir}/ee.wav" "${voice_dir}/ay.wav" "${voice_dir}/ninety-nine.wav" "${voice_dir}/whisper.wav")
add_custom_command(
    OUTPUT ${voices}
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${voice_dir}"
    COMMAND "${ESPEAK_NG}" -s 70 -w "${voice_dir}/ee.wav" "eeeee"
    COMMAND "${ESPEAK_NG}" -s 70 -w "${voice_dir}/ay.wav" "aaay"
    COMMAND "${ESPEAK_NG}" -s 130 -w "${voice_dir}/ninety-nine.wav" "ninety-nine"
    COMMAND "${ESPEAK_NG}" -v en+whisper -s 120 -w "${voice_dir}/whisper.wav" "one, two, three"
    COMMENT "Speaking the voice sounds"
    VERBATIM)

add_custom_command(
    OUTPUT ${breath_sounds}
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${breath_sounds_dir}"
    COMMAND voskhorn_soundgen breath "${breath_sounds_dir}" ${voices}
    DEPENDS voskhorn_soundgen ${voices}
    COMMENT "Synthesising the breath sound recordings"
    VERBATIM)

set(clapping "${VOSKHORN_PROGRAM_DIR}/Clapping.wav")
add_custom_command(
    OUTPUT "${clapping}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${VOSKHORN_PROGRAM_DIR}"
    COMMAND voskhorn_soundgen applause "${clapping}"
    DEPENDS voskhorn_soundgen
    COMMENT "Synthesising the applause"
    VERBATIM)

add_custom_target(voskhorn_sounds ALL DEPENDS ${breath_sounds} "${clapping}")
