#!/bin/sh
# Runs one compiler command through ccache, set up for precompiled headers.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_DEPEND=1 CCACHE_INODECACHE=1

# ccache would take an outdated precompiled header for an input of its own successor.
for argument; do
    case $argument in *.gch) rm -f "$argument" ;; esac
done
exec ccache "$@"
