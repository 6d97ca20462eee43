! a command file
equaltemp 'p1
show scale 'P9 'p3
!'p7
'p
