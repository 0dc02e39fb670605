// Not built: a game file that reaches up into the content layer and down into SQLite,
// for the layering check's own test. The check must name both.
#include "content/build_list.h"
#include <sqlite3.h>
#include "engine/core/world.h"
