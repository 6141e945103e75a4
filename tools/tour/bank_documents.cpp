// The forecast's result window lists what its query found: here, every forecast of the sample company.
#include "tour.h"

#include "platform/tables/result_set.h"

namespace revoz {
namespace {

const AddStop lookpcashio("lookpcashio", {.arguments = [](Office& office) {
                              auto all = std::make_shared<ResultSet>(pcashio.shape());
                              for (const Row& row : office.all(pcashio))
                                  all->add(row);
                              return Arguments{.given = Listing{all}};
                          }});

} // namespace
} // namespace revoz
