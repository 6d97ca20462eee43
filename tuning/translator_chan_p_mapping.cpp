#include "tuning/translator_chan_p_mapping.hpp"

// The one instance of the map's code.
template class Map_Ordered_Sequential_Bounded_Managed<Translator::Chan_P_Key, Translator::Chan_P_Value,
                                                      Translator::Chan_P_Mapping::Instance,
                                                      Translator::Chan_P_Key_Less>;
