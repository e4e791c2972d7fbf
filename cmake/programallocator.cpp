// The allocator's settings for every program that allocates through jemalloc
// (tf_use_program_allocator compiles this file into each of them). jemalloc reads
// them from this symbol when it starts; MALLOC_CONF in the environment still comes
// after them.
//
// tcache_gc_incr_bytes: a thread's cache hands back the objects it has not used
// lately once every so many bytes allocated, by default every 64 KiB. Opening a
// program frees the old program's items into that cache and allocates tens of
// thousands of new ones in one go, so at the default the cache kept handing objects
// back during the load and fetching them from the arena again, a slow refill each
// time. Once every MiB it keeps them through the load. How many objects a cache may
// hold is unchanged: only how soon it hands back the ones it does not use.
extern "C" {
extern const char *malloc_conf;
const char *malloc_conf = "tcache_gc_incr_bytes:1048576";
}
