#include "starup/Almanac.h"

namespace sextavo {

void AlmanacQuery(double&, std::int16_t&, std::int16_t&, std::int16_t&,
                  std::int16_t& almanacPrepared, Almanac&) {
  almanacPrepared = 1;
}

}  // namespace sextavo
