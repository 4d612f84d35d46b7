# The sample lecture "Auscultation of the Chest" in SampleShow/, and an
# automatic show in SampleAutoShow/ that plays the same media in four panes.
# The list and text files are kept here as they stand on disk (CR LF); the
# media are drawn, spoken and assembled.

set(show_dir "${VOSKHORN_PROGRAM_DIR}/SampleShow")
set(auto_dir "${VOSKHORN_PROGRAM_DIR}/SampleAutoShow")
set(slide_scratch "${VOSKHORN_MEDIA_SCRATCH}/slides")

set(sample_outputs "")

# Slides Qt writes itself, and slides drawn to PNG and turned into the
# kinds it does not write.
set(native_slides title.jpg outline.png airways.bmp normal.tif wheeze.jpg rub.png voice.bmp
    questions.png textback.jpg)
set(converted_slides stethoscope.gif sites.tga crackles.pcx case.gif)
foreach(slide IN LISTS native_slides)
    get_filename_component(name "${slide}" NAME_WE)
    add_custom_command(
        OUTPUT "${show_dir}/${slide}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${show_dir}"
        COMMAND voskhorn_picturegen slide ${name} "${show_dir}/${slide}"
        DEPENDS voskhorn_picturegen
        COMMENT "Drawing slide ${slide}"
        VERBATIM)
    list(APPEND sample_outputs "${show_dir}/${slide}")
endforeach()
# ImageMagick stores Targa rows top first but, unless told the orientation,
# marks them in the header as stored bottom first, so every other reader
# shows the slide upside down; the other kinds have no such mark.
foreach(slide IN LISTS converted_slides)
    get_filename_component(name "${slide}" NAME_WE)
    add_custom_command(
        OUTPUT "${show_dir}/${slide}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${show_dir}"
        COMMAND voskhorn_picturegen slide ${name} "${slide_scratch}/${name}.png"
        COMMAND "${IMAGEMAGICK_CONVERT}" "${slide_scratch}/${name}.png" -orient TopLeft -compress RLE
                "${show_dir}/${slide}"
        DEPENDS voskhorn_picturegen
        COMMENT "Drawing slide ${slide}"
        VERBATIM)
    list(APPEND sample_outputs "${show_dir}/${slide}")
endforeach()

# Movies: drawn frames put together as Motion JPEG AVI, four seconds each.
# The lecture has two; the automatic show has a third of its own.
foreach(movie_and_folder IN ITEMS "breathing;${show_dir}" "phonogram;${show_dir}" "bronchi;${auto_dir}")
    list(GET movie_and_folder 0 movie)
    list(GET movie_and_folder 1 folder)
    set(frames "${VOSKHORN_MEDIA_SCRATCH}/${movie}")
    add_custom_command(
        OUTPUT "${folder}/${movie}.avi"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
        COMMAND "${CMAKE_COMMAND}" -E rm -rf "${frames}"
        COMMAND voskhorn_picturegen frames ${movie} 40 "${frames}"
        COMMAND "${FFMPEG}" -y -loglevel error -framerate 10 -i "${frames}/frame%03d.png"
                -c:v mjpeg -q:v 4 -pix_fmt yuvj420p -fflags +bitexact -flags:v +bitexact
                "${folder}/${movie}.avi"
        DEPENDS voskhorn_picturegen
        COMMENT "Assembling movie ${movie}.avi"
        VERBATIM)
    list(APPEND sample_outputs "${folder}/${movie}.avi")
endforeach()

# Sound attachments: a spoken explanation and recordings from the board.
set(breath_dir "${VOSKHORN_PROGRAM_DIR}/BreathSounds")
add_custom_command(
    OUTPUT "${show_dir}/crackles.pcx.1"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${show_dir}"
    COMMAND "${ESPEAK_NG}" -s 140 -w "${show_dir}/crackles.pcx.1"
            "Fine crackles are brief and high pitched, late in inspiration. Coarse crackles are longer and lower, early in inspiration."
    COMMENT "Speaking the crackles narration"
    VERBATIM)
foreach(attachment IN ITEMS "crackles.pcx.2;Fine Crackles.wav" "wheeze.jpg.1;Polyphonic Wheeze.wav"
                            "wheeze.jpg.2;stridor.wav")
    list(GET attachment 0 name)
    list(GET attachment 1 recording)
    add_custom_command(
        OUTPUT "${show_dir}/${name}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${show_dir}"
        COMMAND "${CMAKE_COMMAND}" -E copy "${breath_dir}/${recording}" "${show_dir}/${name}"
        DEPENDS "${breath_dir}/${recording}"
        VERBATIM)
    list(APPEND sample_outputs "${show_dir}/${name}")
endforeach()
list(APPEND sample_outputs "${show_dir}/crackles.pcx.1")

# The list and text files.
foreach(file IN ITEMS show.shw summary.txt)
    add_custom_command(
        OUTPUT "${show_dir}/${file}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${show_dir}"
        COMMAND "${CMAKE_COMMAND}" -E copy "${CMAKE_CURRENT_SOURCE_DIR}/sampleshow/${file}" "${show_dir}/${file}"
        DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/sampleshow/${file}"
        VERBATIM)
    list(APPEND sample_outputs "${show_dir}/${file}")
endforeach()

# The automatic show: its marker and lists, the pictures and movies it
# names, and three songs.
foreach(file IN ITEMS show.shw Full Video Image Songs)
    add_custom_command(
        OUTPUT "${auto_dir}/${file}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${auto_dir}"
        COMMAND "${CMAKE_COMMAND}" -E copy "${CMAKE_CURRENT_SOURCE_DIR}/sampleautoshow/${file}" "${auto_dir}/${file}"
        DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/sampleautoshow/${file}"
        VERBATIM)
    list(APPEND sample_outputs "${auto_dir}/${file}")
endforeach()
set(auto_media ${native_slides} ${converted_slides} breathing.avi phonogram.avi)
list(REMOVE_ITEM auto_media textback.jpg)
foreach(media IN LISTS auto_media)
    add_custom_command(
        OUTPUT "${auto_dir}/${media}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${auto_dir}"
        COMMAND "${CMAKE_COMMAND}" -E copy "${show_dir}/${media}" "${auto_dir}/${media}"
        DEPENDS "${show_dir}/${media}"
        VERBATIM)
    list(APPEND sample_outputs "${auto_dir}/${media}")
endforeach()
foreach(song IN ITEMS 1 2 3)
    add_custom_command(
        OUTPUT "${auto_dir}/song${song}.wav"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${auto_dir}"
        COMMAND voskhorn_soundgen tune ${song} "${auto_dir}/song${song}.wav"
        DEPENDS voskhorn_soundgen
        COMMENT "Composing song${song}.wav"
        VERBATIM)
    list(APPEND sample_outputs "${auto_dir}/song${song}.wav")
endforeach()

add_custom_target(voskhorn_sample_shows ALL DEPENDS ${sample_outputs})
