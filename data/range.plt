# range.plt: the plot script of Orvel's "Interval range plot" (View > Plots): for each degree d
# its size and the smallest and largest interval that spans d degrees anywhere in the scale.
# gnuplot runs it after the terminal file and data.in, which Orvel writes for every plot:
# data.in sets the title and names the data file (the variable dataname, range.dat) and the
# scale's description (the variable desc). The columns of each row of range.dat: row number,
# degree d, cents of degree d, cents of the smallest and of the largest interval of d degrees,
# note name.
# Edit this file to change the plot; see "help plot" in gnuplot.
set xlabel "Degrees spanned"
set ylabel "Cents"
set grid
set key top left
plot dataname using 2:3:4:5 with yerrorbars pointtype 7 title desc
