# attribute2.plt: the plot script of Orvel's "Scale attribute + cents plot" (View > Plots): the
# value of the current attribute (SET ATTRIBUTE) for each degree, by the degree's size in cents.
# gnuplot runs it after the terminal file and data.in, which Orvel writes for every plot:
# data.in sets the title and names the data file (the variable dataname, attribute2.dat) and the
# scale's description (the variable desc). The columns of each row of attribute2.dat: row
# number, cents, attribute value, note name.
# Edit this file to change the plot; see "help plot" in gnuplot.
set xlabel "Cents"
set ylabel "Attribute value"
set grid
set key top left
plot dataname using 2:3 with linespoints pointtype 7 title desc
