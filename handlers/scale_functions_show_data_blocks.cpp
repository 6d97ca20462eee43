// The SHOW DATA steps whose analyses are not written yet: each writes nothing. The analysis
// that fills a step moves that function into its own file and deletes it here; the order in
// which the steps run is kept in Show_Data.
#include "handlers/scale_functions_show_data.hpp"

namespace Scale_Functions {

// First section, after the propriety block.
void Show_Data_Interval_Functions(Show_Data_Report&) {}
void Show_Data_Octave_Species(Show_Data_Report&) {}
void Show_Data_Tetrachordalness(Show_Data_Report&) {}
void Show_Data_Temperament_Tests(Show_Data_Report&) {}
void Show_Data_Genus_Test(Show_Data_Report&) {}
void Show_Data_Intervallic_Properties(Show_Data_Report&) {}

}  // namespace Scale_Functions
