! a command file with a word that is no command
equaltemp 12
frobnicate 3
