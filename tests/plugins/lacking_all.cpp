// A test plug-in that exports nothing: copied under a library's name, it
// stands for a library that loads but lacks every export.
namespace {

[[maybe_unused]] int nothing = 0;

}  // namespace
