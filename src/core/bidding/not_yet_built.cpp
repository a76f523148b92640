// Decision procedures that are not built yet. Each one passes and says so in the
// trace (BidContext::NotYetBuilt), so an auction still runs to its end (every seat
// passes where a procedure is missing). When a family of procedures is built, its
// functions leave this file for the family's own file. Every procedure the dispatcher
// reaches is built now, so the file holds none.

#include "bidding/procedures.h"
