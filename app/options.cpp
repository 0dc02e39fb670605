// Command-line options of the program live here.
namespace app {}
