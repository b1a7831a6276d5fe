#!/bin/sh
# Runs a test program on the xcb platform inside a fresh Xvfb server. When no X server can be
# started here (no xvfb-run, or Xvfb fails to start), exits 77, which CTest counts as skipped.
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run not found: skipped"; exit 77; }
xvfb-run -a -s "-screen 0 1280x1024x24" true >/dev/null 2>&1 || {
    echo "Xvfb cannot start here: skipped"; exit 77; }
QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
