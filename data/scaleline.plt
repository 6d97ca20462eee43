# scaleline.plt: the plot script of Orvel's "Scale line" (View > Plots): every degree of the
# scale as a vertical line at its size in cents. gnuplot runs it after the terminal file and
# data.in, which Orvel writes for every plot: data.in sets the title and names the data file
# (the variable dataname, scaleline.dat) and the scale's description (the variable desc). The
# columns of each row of scaleline.dat: row number, cents, 0, note name.
# Edit this file to change the plot; see "help plot" in gnuplot.
set xlabel "Cents"
unset ytics
set yrange [0:1.2]
set grid xtics
set key top left
plot dataname using 2:(1) with impulses linewidth 2 title desc
