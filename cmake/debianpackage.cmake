# The Debian package: everything the install rules put under the prefix,
# installed to /usr. Library dependencies come from the programs themselves
# (dpkg-shlibdeps); named here as well are the libraries behind those the
# program loads when first needed (FFmpeg's for movies and sounds,
# GraphicsMagick for pictures, Qt's PDF module), and what the programs only
# load at run time: the PulseAudio client, the window system and picture
# plugins of Qt, and the fonts the windows are laid out for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME voskhorn)
set(CPACK_PACKAGE_VENDOR "Voskhorn")
set(CPACK_PACKAGE_CONTACT "Voskhorn maintainers <voskhorn@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "presenter for illustrated lectures")
set(CPACK_PACKAGE_DESCRIPTION "Voskhorn presents a lecture as a show: picture slides with \
transition effects, movies, text slides and sound clips, with a one-hour lecture budget, a clock, \
a board of recorded breath sounds and an automatic four-pane show.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libavformat59, libavcodec59, libavfilter8, libavutil57, libswscale6, libswresample4, libpulse0, \
libgraphicsmagick++-q16-12, libqt6pdf6, \
qt6-qpa-plugins, qt6-image-formats-plugins, libqt6charts6, libqt6svg6, \
libqt6network6, libqt6websockets6, libqrencode4, fonts-dejavu-core, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, shared-mime-info, desktop-file-utils, qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
