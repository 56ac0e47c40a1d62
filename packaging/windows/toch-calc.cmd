@echo off
rem The console of the "toch-calc" shortcut: this folder on the PATH of this
rem console alone; the user's own PATH is left as it is.
title toch-calc
set "PATH=%~dp0;%PATH%"
echo toch-calc --help
