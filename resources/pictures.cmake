# The pictures the program finds beside itself: the board's tile, the staff
# photographs, the movie placeholder, and the text slide texture in the
# folder above the program.

set(board_tile "${VOSKHORN_PROGRAM_DIR}/BreathSoundsTile.png")
set(movie_placeholder "${VOSKHORN_PROGRAM_DIR}/AviMovieFIle.bmp")
get_filename_component(program_parent "${VOSKHORN_PROGRAM_DIR}" DIRECTORY)
set(fire_texture "${program_parent}/fxfire1.bmp")

foreach(picture IN ITEMS "tile;${board_tile}" "placeholder;${movie_placeholder}" "fire;${fire_texture}")
    list(GET picture 0 kind)
    list(GET picture 1 file)
    add_custom_command(
        OUTPUT "${file}"
        COMMAND voskhorn_picturegen ${kind} "${file}"
        DEPENDS voskhorn_picturegen
        COMMENT "Drawing ${kind}"
        VERBATIM)
endforeach()

set(staff_dir "${VOSKHORN_PROGRAM_DIR}/Staff1")
set(staff_photos "")
foreach(name IN ITEMS marsh reyes okafor albrecht nandakumar)
    list(APPEND staff_photos "${staff_dir}/${name}.jpg")
endforeach()
add_custom_command(
    OUTPUT ${staff_photos}
    COMMAND voskhorn_picturegen staff "${staff_dir}"
    DEPENDS voskhorn_picturegen
    COMMENT "Drawing the staff photographs"
    VERBATIM)

add_custom_target(voskhorn_pictures_media ALL
    DEPENDS "${board_tile}" "${movie_placeholder}" "${fire_texture}" ${staff_photos})
