# Sourced by the build scripts: one compiler cache for every clone of the
# tree. Paths below the tree are hashed relative to it, the build folder's own
# path is left out, and precompiled heads may be cached.
export CCACHE_BASEDIR=$top CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
