! edit.cmd: Orvel runs this command file to open a text file for editing, with the file's name
! as its parameter: "@edit name". The Edit buttons of Orvel's windows use it, and so does the
! opening of sequence files (".seq"), tuning texts (".tun") and clavier files (".clv").
!
! 'p1' stands for the file's name (in double quotes when it holds a blank). This default asks
! the desktop to open the file in the program it uses for such files. To choose an editor of
! your own, put its name in place of xdg-open, for example:
!
!   spawn/detached gedit 'p1'
!
! Lines beginning with "!" are comments; the first empty line ends the file.
spawn/detached xdg-open 'p1'
