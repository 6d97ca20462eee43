# scale.plt: the plot script of Orvel's "Scale plot" (View > Plots): the size of each degree of
# the scale in cents. gnuplot runs it after the terminal file and data.in, which Orvel writes
# for every plot: data.in sets the title and names the data file (the variable dataname,
# scale.dat) and the scale's description (the variable desc). The columns of each row of
# scale.dat: row number, degree, cents, note name.
# Edit this file to change the plot; see "help plot" in gnuplot.
set xlabel "Degree"
set ylabel "Cents"
set grid
set key top left
plot dataname using 2:3 with linespoints pointtype 7 title desc
