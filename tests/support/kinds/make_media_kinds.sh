#!/bin/sh
# Writes one small movie and one sound of each kind a lecturer's folder
# holds into the folder named as the first argument, with ffmpeg.
# Every movie is 160 x 120, one second at 25 pictures a second, in four
# quarters: red, green / blue, white (the same colours as the pictures of
# the colour set), most with a tone beside it. Every sound is 440 Hz for
# two seconds at a steady loudness. Beside them: a movie and a sound that
# are not what their names say, and an empty one of each.
set -eu
out=$1
mkdir -p "$out"
cd "$out"

quiet="-nostdin -hide_banner -loglevel error -y"
quarters="color=c=red:size=160x120:rate=25:duration=1,drawbox=x=80:y=0:w=80:h=60:color=lime:t=fill"
quarters="$quarters,drawbox=x=0:y=60:w=80:h=60:color=blue:t=fill,drawbox=x=80:y=60:w=80:h=60:color=white:t=fill"
tone="sine=frequency=440:duration=2"

movie() {
    name=$1
    shift
    # shellcheck disable=SC2086
    ffmpeg $quiet -f lavfi -i "$quarters" -f lavfi -i "sine=frequency=440:duration=1" "$@" "$name"
}
silentmovie() {
    name=$1
    shift
    # shellcheck disable=SC2086
    ffmpeg $quiet -f lavfi -i "$quarters" "$@" "$name"
}
sound() {
    name=$1
    shift
    # shellcheck disable=SC2086
    ffmpeg $quiet -f lavfi -i "$tone" "$@" "$name"
}

movie avi-mjpeg.avi -c:v mjpeg -q:v 2 -pix_fmt yuvj420p -c:a pcm_s16le
silentmovie avi-cinepak.avi -c:v cinepak -pix_fmt rgb24
silentmovie avi-msvideo1.avi -c:v msvideo1 -pix_fmt rgb555le
movie avi-mpeg4.avi -c:v mpeg4 -q:v 2 -pix_fmt yuv420p -c:a libmp3lame
silentmovie avi-uncompressed.avi -c:v rawvideo -pix_fmt bgr24
movie mpeg1.mpg -c:v mpeg1video -q:v 2 -c:a mp2
movie mpeg2.mpg -c:v mpeg2video -q:v 2 -c:a mp2
movie mp4-h264.mp4 -c:v libx264 -pix_fmt yuv420p -c:a aac
movie mp4-hevc.mp4 -c:v libx265 -preset ultrafast -x265-params log-level=error -pix_fmt yuv420p -c:a aac
movie mov-h264.mov -c:v libx264 -pix_fmt yuv420p -c:a aac
movie webm-vp8.webm -c:v libvpx -b:v 1M -c:a libvorbis
movie webm-vp9.webm -c:v libvpx-vp9 -b:v 1M -c:a libopus
movie wmv.wmv -c:v wmv2 -q:v 2 -c:a wmav2
# A phone holds its movies as its camera saw them, turned a quarter
# anticlockwise here, with a rotation tag saying how to show them upright.
movie stored-turned.mp4 -vf transpose=2 -c:v libx264 -pix_fmt yuv420p -c:a aac
ffmpeg $quiet -i stored-turned.mp4 -c copy -metadata:s:v:0 rotate=270 mp4-phone.mp4
rm stored-turned.mp4
printf 'RIFF\004\000\000\000AVI not a movie at all' > unreadable.avi
: > empty.mp4

sound wav-u8.wav -ar 11025 -ac 1 -c:a pcm_u8
sound wav-s16.wav -ar 22050 -ac 2 -c:a pcm_s16le
sound wav-s24.wav -ar 48000 -ac 2 -c:a pcm_s24le
sound wav-mulaw.wav -ar 8000 -ac 1 -c:a pcm_mulaw
sound wav-ima-adpcm.wav -ar 22050 -ac 1 -c:a adpcm_ima_wav
sound wav-ms-adpcm.wav -ar 22050 -ac 2 -c:a adpcm_ms
sound song.mp3 -ac 2 -c:a libmp3lame
sound song.ogg -ac 2 -c:a libvorbis
sound song.opus -ac 2 -c:a libopus
sound song.flac -ac 2 -c:a flac
sound song.aiff -ac 2 -c:a pcm_s16be
sound song.m4a -ac 2 -c:a aac
printf 'ID3 not a sound at all' > unreadable.mp3
: > empty.wav
