; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: for the current user or for all users of the PC, a Start-menu entry, an
; optional desktop shortcut, .zml files opening in zq572.exe, and an uninstaller that removes what
; was installed and nothing else (the user's files, history and settings stay). Run again, it
; installs over the copy that is there. scripts/windows/build.sh runs makensis on this file with
; VERSION, VERSION_QUAD, ICON, FILES and UNFILES (the installed files, one line each), OUTFILE and
; INSTALLED_KB defined.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PRODUCT "ZQ-572"
!define PROGID "ZQ572.Configuration"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ZQ572"
!define PRODUCT_KEY "Software\ZQ572"
; The window holds this mutex while it runs (see app/running_marker.cpp).
!define RUNNING_MUTEX "ZQ572.Window.Running"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "ZQ-572"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${PRODUCT_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${PRODUCT_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh

Name "${PRODUCT} 写频软件 ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=2052 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=2052 "FileDescription" "${PRODUCT} 写频软件安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "ProductVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\zq572.exe"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

LangString SecProgram ${LANG_SIMPCHINESE} "写频软件"
LangString SecProgram ${LANG_ENGLISH} "Programming utility"
LangString SecDesktop ${LANG_SIMPCHINESE} "桌面快捷方式"
LangString SecDesktop ${LANG_ENGLISH} "Desktop shortcut"
LangString StillRunning ${LANG_SIMPCHINESE} "ZQ-572 写频软件正在运行。请先关闭它，再卸载。"
LangString StillRunning ${LANG_ENGLISH} "The ZQ-572 programming utility is running. Close it first, then uninstall."
LangString StillRunningSetup ${LANG_SIMPCHINESE} "ZQ-572 写频软件正在运行。请先关闭它，再安装。"
LangString StillRunningSetup ${LANG_ENGLISH} "The ZQ-572 programming utility is running. Close it first, then install."
LangString FileType ${LANG_SIMPCHINESE} "ZQ-572 写频文件"
LangString FileType ${LANG_ENGLISH} "ZQ-572 configuration"

; Whether the window runs: it holds a named mutex for as long as it does.
!macro WindowRunning result
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r9'
    ${If} $9 P<> 0
        System::Call 'kernel32::CloseHandle(p r9)'
        StrCpy ${result} 1
    ${Else}
        StrCpy ${result} 0
    ${EndIf}
!macroend

Function .onInit
    !insertmacro MULTIUSER_INIT
    !insertmacro WindowRunning $0
    ${If} $0 == 1
        MessageBox MB_OK|MB_ICONSTOP "$(StillRunningSetup)" /SD IDOK
        Abort
    ${EndIf}
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
    !insertmacro WindowRunning $0
    ${If} $0 == 1
        MessageBox MB_OK|MB_ICONSTOP "$(StillRunning)" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
FunctionEnd

Section "!$(SecProgram)" SecProgramId
    SectionIn RO
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    ; Tells the programs they were installed: their settings then live in the user's AppData,
    ; never in the program's folder, even where that folder can be written.
    FileOpen $0 "$INSTDIR\installed.txt" w
    FileWrite $0 "Installed by the ZQ-572 installer; settings are kept in the user's AppData.$\r$\n"
    FileClose $0
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${PRODUCT} 写频软件.lnk" "$INSTDIR\zq572.exe"

    WriteRegStr SHCTX "Software\Classes\.zml" "" "${PROGID}"
    WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "$(FileType)"
    WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\zq572.exe,0"
    WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\zq572.exe" "%1"'
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr SHCTX "${PRODUCT_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${PRODUCT_KEY}" "InstallMode" "$MultiUser.InstallMode"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} 写频软件"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "ZQ-572 utility maintainers"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zq572.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${INSTALLED_KB}
SectionEnd

Section /o "$(SecDesktop)" SecDesktopId
    CreateShortcut "$DESKTOP\${PRODUCT} 写频软件.lnk" "$INSTDIR\zq572.exe"
SectionEnd

Section "Uninstall"
    !include "${UNFILES}"
    Delete "$INSTDIR\installed.txt"
    Delete "$INSTDIR\uninstall.exe"
    ; Only folders the installer made and left empty go; anything the user put there stays.
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\${PRODUCT} 写频软件.lnk"
    Delete "$DESKTOP\${PRODUCT} 写频软件.lnk"

    ; .zml goes back to no program only while it still names ours.
    ReadRegStr $0 SHCTX "Software\Classes\.zml" ""
    ${If} $0 == "${PROGID}"
        DeleteRegKey SHCTX "Software\Classes\.zml"
    ${EndIf}
    DeleteRegKey SHCTX "Software\Classes\${PROGID}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    DeleteRegKey SHCTX "${PRODUCT_KEY}"
SectionEnd
