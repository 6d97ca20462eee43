! browse.cmd: Orvel runs this command file to show a web page, a picture or a document in the
! browser, with its file name or web address as its parameter: "@browse name". The help pages,
! the HTML exports and the opening of ".htm", ".html", ".pdf", ".png", ".xls" and ".svg" files
! use it.
!
! 'p1' stands for the name (in double quotes when it holds a blank). This default asks the
! desktop to open it in the program it uses for such files. To choose a browser of your own, put
! its name in place of xdg-open, for example:
!
!   spawn/detached firefox 'p1'
!
! Lines beginning with "!" are comments; the first empty line ends the file.
spawn/detached xdg-open 'p1'
