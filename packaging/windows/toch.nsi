; The per-user installer of toch for 64-bit Windows, built on Linux by
; makensis (cmake/WindowsInstaller.cmake passes the defines):
;   VERSION, OUTFILE                      version and the installer to write
;   PROGRAM, HELP, LATHES, LICENSE, README the files of the program's folder
;   ICON                                  the program's icon, for both wizards
;   CALC, CALC_CONSOLE                    toch-calc.exe and its console, when built
; No administrator rights: the program goes to the user's own programs
; folder, the shortcuts to the user's Start menu, the uninstall entry to
; HKCU. The window's working folder is Documents\toch, where Result.txt is
; written and lathes.txt read; the installer copies the example lathes.txt
; there when there is none, and the uninstaller leaves the reports and
; lathes.txt in it, as the user's files.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\toch"
!define WORK_FOLDER "$DOCUMENTS\toch"

Name "toch"
Caption "Установка toch ${VERSION}"
UninstallCaption "Удаление toch ${VERSION}"
BrandingText "toch ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\toch"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show
; A file that cannot be written stops the installation: skipping it would
; leave a program that does not work and report success.
AllowSkipFiles off

Icon "${ICON}"
UninstallIcon "${ICON}"

LoadLanguageFile "${NSISDIR}\Contrib\Language files\Russian.nlf"
LicenseData "${LICENSE}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "toch"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка toch: расчёт режимов резания при точении"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "© 2026 toch developers, лицензия MIT"

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Every file of the program's folder, named once: the installer writes
; these and the uninstaller removes these, and nothing else. The programs
; come first, so that a running one stops the uninstaller before anything
; is removed.
!macro ProgramFiles Action
    !insertmacro ${Action} "toch.exe" "${PROGRAM}"
!ifdef CALC
    !insertmacro ${Action} "toch-calc.exe" "${CALC}"
    !insertmacro ${Action} "toch-calc.cmd" "${CALC_CONSOLE}"
!endif
    !insertmacro ${Action} "toch.mht" "${HELP}"
    !insertmacro ${Action} "lathes.txt" "${LATHES}"
    !insertmacro ${Action} "LICENSE.txt" "${LICENSE}"
    !insertmacro ${Action} "readme-ru.txt" "${README}"
!macroend

!macro InstallFile Name Source
    File "/oname=${Name}" "${Source}"
!macroend

!macro RemoveFile Name Source
    ClearErrors
    Delete "$INSTDIR\${Name}"
    IfErrors 0 +3
        MessageBox MB_OK|MB_ICONSTOP "Не удалось удалить файл $INSTDIR\${Name}.$\r$\nЗакройте toch и toch-calc и повторите удаление." /SD IDOK
        Abort
!macroend

; A step that failed ends the installation with a box (its text in the log
; of a silent one) and a non-zero exit code.
!macro StopOnError Text
    IfErrors 0 +3
        MessageBox MB_OK|MB_ICONSTOP "${Text}" /SD IDOK
        Abort
!macroend

Section
    SetOutPath "$INSTDIR"
    !insertmacro ProgramFiles InstallFile
    ClearErrors
    WriteUninstaller "$INSTDIR\uninstall.exe"
    !insertmacro StopOnError "Не удалось записать $INSTDIR\uninstall.exe."

    ; The shortcuts start in the working folder: CreateShortcut takes the
    ; current output folder as theirs.
    ClearErrors
    CreateDirectory "${WORK_FOLDER}"
    !insertmacro StopOnError "Не удалось создать рабочую папку ${WORK_FOLDER}."
    SetOutPath "${WORK_FOLDER}"
    ; A lathes.txt already there is the user's: it is kept as it is.
    SetOverwrite off
    ClearErrors
    File "/oname=lathes.txt" "${LATHES}"
    !insertmacro StopOnError "Не удалось записать ${WORK_FOLDER}\lathes.txt."
    SetOverwrite on
    ClearErrors
    CreateShortcut "$SMPROGRAMS\toch.lnk" "$INSTDIR\toch.exe" "" "" "" SW_SHOWNORMAL "" "Расчёт режимов резания при точении"
!ifdef CALC
    ; cmd.exe strips the outer pair of quotes and runs the quoted path
    ; whatever characters it holds.
    CreateShortcut "$SMPROGRAMS\toch-calc.lnk" "$SYSDIR\cmd.exe" '/k ""$INSTDIR\toch-calc.cmd""' "" "" SW_SHOWNORMAL "" "Командная строка с toch-calc"
!endif
    !insertmacro StopOnError "Не удалось создать ярлык в меню «Пуск»."

    ClearErrors
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "toch — расчёт режимов резания при точении"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "toch developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\toch.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
    !insertmacro StopOnError "Не удалось записать сведения об установке в реестр."
SectionEnd

; Only what the installer put in place in the program's folder; the
; program's folder and the working folder go only when nothing else is left
; in them, so the user's reports and lathes.txt stay.
Section "Uninstall"
    !insertmacro ProgramFiles RemoveFile
    Delete "$SMPROGRAMS\toch.lnk"
!ifdef CALC
    Delete "$SMPROGRAMS\toch-calc.lnk"
!endif
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "${WORK_FOLDER}"
    RMDir "$INSTDIR"
SectionEnd
