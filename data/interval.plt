# interval.plt: the plot script of Orvel's "Scale interval plot" (View > Plots): the interval
# that ends or begins at each degree (SET INT_STEPS), in cents. gnuplot runs it after the
# terminal file and data.in, which Orvel writes for every plot: data.in sets the title and names
# the data file (the variable dataname, interval.dat) and the scale's description (the variable
# desc). The columns of each row of interval.dat: row number, degree, cents of the interval,
# note name.
# Edit this file to change the plot; see "help plot" in gnuplot.
set xlabel "Degree"
set ylabel "Interval (cents)"
set grid ytics
set key top left
set style fill solid 0.5
set boxwidth 0.8
plot dataname using 2:3 with boxes title desc
