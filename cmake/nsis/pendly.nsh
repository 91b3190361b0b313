; What the installer and the uninstaller do besides CPack's own script: one setup at a
; time, a running copy of the program ended in order before its files change, and a
; complete uninstall entry. QUORLE_APP_ID, QUORLE_UNINSTALL_KEY, QUORLE_VERSION and
; QUORLE_COPYRIGHT come from CMake.

!include LogicLib.nsh
!include FileFunc.nsh

; The program holds this mutex while it runs and owns a hidden window of this class.
!define QUORLE_RUNNING_MUTEX "Local\${QUORLE_APP_ID}"
!define QUORLE_WINDOW_CLASS "${QUORLE_APP_ID}"
!define QUORLE_SETUP_MUTEX "Local\${QUORLE_APP_ID}.setup"
; Posted to the program's window by a setup that gave up waiting: its close request is
; withdrawn (the program handles it in platform/session).
!define QUORLE_WM_CLOSE_WITHDRAWN 0x8001

; An upgrade goes where the last install went; /D= still wins.
InstallDirRegKey HKCU "${QUORLE_UNINSTALL_KEY}" "InstallLocation"

; The installer's own identity. (CPack's branding text would be trimmed, which Debian's
; makensis cannot do.)
BrandingText "Pendly"
VIProductVersion "${QUORLE_VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "Pendly"
VIAddVersionKey /LANG=1033 "CompanyName" "Kestum"
VIAddVersionKey /LANG=1033 "FileDescription" "Pendly Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${QUORLE_VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${QUORLE_VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${QUORLE_COPYRIGHT}"

; "Run Pendly" on the finish page starts it as the Start-menu entry does, in bin\.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Run Pendly"
!define MUI_FINISHPAGE_RUN_FUNCTION QuorleRun

; 1 once the installer has ended a running copy: a silent install starts it again.
Var QuorleEnded

Function QuorleRun
  SetOutPath "$INSTDIR\bin"
  Exec '"$INSTDIR\bin\quorle.exe"'
  SetOutPath "$INSTDIR"
FunctionEnd
; A running copy gets 10 s (40 steps of 250 ms) to store its settings and end.
!define QUORLE_END_STEPS 40

; Stops before anything has changed: TEXT in a message box, on standard error (the
; console a setup was typed in, or where it was redirected), exit code 2.
!macro QuorleFail TEXT
  MessageBox MB_OK|MB_ICONSTOP "${TEXT}" /SD IDOK
  System::Call 'kernel32::AttachConsole(i -1)'
  System::Call 'kernel32::GetStdHandle(i -12) p .r8'
  StrCpy $9 "${TEXT}$\r$\n"
  StrLen $7 $9
  System::Call 'kernel32::WriteFile(p r8, m r9, i r7, *i .r6, p 0)'
  SetErrorLevel 2
  Quit
!macroend

; Kept open until the setup ends; a second setup finds it. The uninstaller of an earlier
; install, started by a setup that moves it (QuorleRemoveEarlier), is part of that setup.
!macro QuorleOneSetup
  ReadEnvStr $1 QUORLE_SETUP_NESTED
  ${If} $1 == ""
    System::Call 'kernel32::CreateMutexW(p 0, i 0, w "${QUORLE_SETUP_MUTEX}") p .r0 ?e'
    Pop $1
    ${If} $1 = 183 ; ERROR_ALREADY_EXISTS
      !insertmacro QuorleFail "Another Pendly setup is running. Let it finish, then try again."
    ${EndIf}
  ${EndIf}
!macroend

!macro QuorleCheckWritable
  ClearErrors
  CreateDirectory "$INSTDIR"
  FileOpen $R3 "$INSTDIR\pendly-setup.tmp" w
  ${If} ${Errors}
    !insertmacro QuorleFail "Pendly cannot be installed in $INSTDIR: the folder cannot be written. Nothing was changed; choose another folder."
  ${EndIf}
  FileClose $R3
  Delete "$INSTDIR\pendly-setup.tmp"
!macroend

; Asks every running copy to end as taskkill does (WM_CLOSE: it stores its settings and
; ends in order) and waits until none holds the mutex and the program file can be
; written; an older copy without the mutex is seen by its program file alone.
!macro QuorleEndRunningCopies UN WHAT
Function ${UN}QuorleEndRunningCopies
  retry:
  StrCpy $R0 0
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${QUORLE_RUNNING_MUTEX}") p .R1'
    ${If} $R1 != 0
      System::Call 'kernel32::CloseHandle(p R1)'
      StrCpy $QuorleEnded 1
    ${ElseIfNot} ${FileExists} "$INSTDIR\bin\quorle.exe"
      Return
    ${Else}
      ClearErrors
      FileOpen $R3 "$INSTDIR\bin\quorle.exe" a
      ${IfNot} ${Errors}
        FileClose $R3
        Return
      ${EndIf}
    ${EndIf}
    ${If} $R0 >= ${QUORLE_END_STEPS}
      ${ExitDo}
    ${EndIf}
    ; On every step, for a copy whose window did not exist yet at the last one.
    StrCpy $R2 0
    ${Do}
      System::Call 'user32::FindWindowExW(p 0, p R2, w "${QUORLE_WINDOW_CLASS}", p 0) p .R2'
      ${If} $R2 == 0
        ${ExitDo}
      ${EndIf}
      System::Call 'user32::PostMessageW(p R2, i 0x10, p 0, p 0)' ; WM_CLOSE
    ${Loop}
    Sleep 250
    IntOp $R0 $R0 + 1
  ${Loop}
  ; Given up: the copies keep running, and a close request still queued in one (behind a
  ; file dialog, say) must not end it later.
  StrCpy $R2 0
  ${Do}
    System::Call 'user32::FindWindowExW(p 0, p R2, w "${QUORLE_WINDOW_CLASS}", p 0) p .R2'
    ${If} $R2 == 0
      ${ExitDo}
    ${EndIf}
    System::Call 'user32::PostMessageW(p R2, i ${QUORLE_WM_CLOSE_WITHDRAWN}, p 0, p 0)'
  ${Loop}
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Pendly is still running and did not end within 10 seconds. End it (its tray menu: Exit), then retry." /SD IDCANCEL IDRETRY retry
  !insertmacro QuorleFail "Pendly is still running and did not end within 10 seconds, so ${WHAT}. End it (its tray menu: Exit) and run this again."
FunctionEnd
!macroend
!insertmacro QuorleEndRunningCopies "" "nothing was installed"
!insertmacro QuorleEndRunningCopies "un." "nothing was removed"

; An install into another folder than the last one replaces it: the uninstall entry names
; one folder only, and a copy left in the other would be nobody's to remove.
Var QuorleEarlier

; The folder the uninstall entry names, in $QuorleEarlier when it is not $INSTDIR and its
; uninstaller is there; "" otherwise.
Function QuorleFindEarlier
  Push $0
  Push $1
  StrCpy $QuorleEarlier ""
  ReadRegStr $0 HKCU "${QUORLE_UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\Uninstall.exe"
    ; The same folder however it is written: another case, a last "\", a short name.
    GetFullPathName $0 "$0"
    GetFullPathName $1 "$INSTDIR"
    ${If} $0 != $1
    ${AndIf} "$0\" != $1
    ${AndIf} $0 != "$1\"
      StrCpy $QuorleEarlier $0
      ${If} ${FileExists} "$INSTDIR\*.*"
        GetFullPathName /SHORT $0 "$0"
        GetFullPathName /SHORT $1 "$INSTDIR"
        ${If} $0 == $1
          StrCpy $QuorleEarlier ""
        ${EndIf}
      ${EndIf}
    ${EndIf}
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd

; Leaving the folder page: moving the install is the user's choice to make.
Function QuorleDirectoryLeave
  Call QuorleFindEarlier
  ${If} $QuorleEarlier != ""
    MessageBox MB_OKCANCEL|MB_ICONQUESTION "Pendly is installed in $QuorleEarlier. Setup removes it from there and installs it in $INSTDIR.$\r$\n$\r$\nTo keep it where it is, choose Cancel and that folder." IDOK +2
    Abort
  ${EndIf}
FunctionEnd

; Runs the earlier install's uninstaller in place (so that it is waited for) and stops the
; setup when it fails: installing anyway would orphan what is left of it.
Function QuorleRemoveEarlier
  Call QuorleFindEarlier
  ${If} $QuorleEarlier == ""
    Return
  ${EndIf}
  System::Call 'kernel32::SetEnvironmentVariableW(w "QUORLE_SETUP_NESTED", w "1")'
  ClearErrors
  ExecWait '"$QuorleEarlier\Uninstall.exe" /S _?=$QuorleEarlier' $0
  ${If} ${Errors}
    StrCpy $0 "not started"
  ${EndIf}
  System::Call 'kernel32::SetEnvironmentVariableW(w "QUORLE_SETUP_NESTED", p 0)'
  ${If} $0 != 0
    !insertmacro QuorleFail "Pendly in $QuorleEarlier could not be removed, so nothing was installed in $INSTDIR. Uninstall Pendly (Apps & features) or install it in $QuorleEarlier."
  ${EndIf}
FunctionEnd

; What "Apps & features" reads besides CPack's values, with the types it expects.
!macro QuorleUninstallEntry
  WriteRegStr SHCTX "${QUORLE_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; _?= runs the uninstaller in place, so whoever starts it waits for its true exit code.
  WriteRegStr SHCTX "${QUORLE_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" _?=$INSTDIR'
  WriteRegStr SHCTX "${QUORLE_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD SHCTX "${QUORLE_UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${QUORLE_UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${QUORLE_UNINSTALL_KEY}" "EstimatedSize" $0
!macroend

; A silent upgrade starts again the copy it ended, as the user who ran it (this setup
; runs as that user, without elevation); an interactive one offers "Run Pendly".
!macro QuorleRestartEnded
  ${If} $QuorleEnded == 1
  ${AndIf} ${Silent}
    Call QuorleRun
  ${EndIf}
!macroend

; The uninstaller started in place (the uninstall entry's _?=) cannot remove its own file:
; it runs a copy of itself from the temporary folder, waits for it and ends with its exit
; code, so whoever started it learns the truth. After a complete uninstall that copy is
; started once more to remove this file and the folder as soon as this process has ended.
!macro QuorleUninstallFromCopy
  ReadEnvStr $R0 QUORLE_UNINSTALL_LEFTOVER
  ${If} $R0 != ""
    System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i R0) p .R1' ; SYNCHRONIZE
    ${If} $R1 != 0
      System::Call 'kernel32::WaitForSingleObject(p R1, i 10000)'
      System::Call 'kernel32::CloseHandle(p R1)'
    ${EndIf}
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    Quit
  ${EndIf}
  ReadEnvStr $R0 QUORLE_UNINSTALL_COPY
  ${If} $R0 == ""
    GetTempFileName $R0
    Delete $R0
    CreateDirectory $R0
    ClearErrors
    CopyFiles /SILENT /FILESONLY "$EXEPATH" "$R0\Uninstall.exe"
    ${IfNot} ${Errors}
      System::Call 'kernel32::SetEnvironmentVariableW(w "QUORLE_UNINSTALL_COPY", w "1")'
      StrCpy $R1 "_?=$INSTDIR"
      ${If} ${Silent}
        StrCpy $R1 "/S $R1"
      ${EndIf}
      ExecWait '"$R0\Uninstall.exe" $R1' $R2
      ${IfNot} ${Errors}
        ${If} $R2 == 0
          System::Call 'kernel32::GetCurrentProcessId() i .R3'
          System::Call 'kernel32::SetEnvironmentVariableW(w "QUORLE_UNINSTALL_LEFTOVER", w "$R3")'
          Exec '"$R0\Uninstall.exe" /S _?=$INSTDIR'
        ${Else}
          Delete "$R0\Uninstall.exe"
          RMDir "$R0"
        ${EndIf}
        SetErrorLevel $R2
        Quit
      ${EndIf}
    ${EndIf}
    ; No copy could run: this one does the work and leaves its own file behind.
  ${EndIf}
!macroend
