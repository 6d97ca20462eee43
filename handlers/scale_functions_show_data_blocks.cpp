// The SHOW DATA steps whose analyses are not written yet: each writes nothing. The analysis
// that fills a step moves that function into its own file and deletes it here; the order in
// which the steps run is kept in Show_Data.
#include "handlers/scale_functions_show_data.hpp"

namespace Scale_Functions {

// Second section.
void Show_Data_Prime_Limit(Show_Data_Report&) {}
void Show_Data_EC(Show_Data_Report&) {}
void Show_Data_Lattice_Compactness(Show_Data_Report&) {}
void Show_Data_Prime_Exponents(Show_Data_Report&) {}
void Show_Data_JI_Epimorphisms(Show_Data_Report&) {}

}  // namespace Scale_Functions
