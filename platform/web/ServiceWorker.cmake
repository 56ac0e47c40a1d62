# Writes the page's service worker (SITE/sw.js from TEMPLATE): the files it
# keeps (FILES, relative to SITE) and a cache named after VERSION and a hash
# of those files, so that any change to them replaces the cache.
# Usage: cmake -DSITE=... -DTEMPLATE=... -DVERSION=... -DFILES="a;b" -P ServiceWorker.cmake
set(hashes "")
set(quoted "'./'")
foreach(file IN LISTS FILES)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND hashes "${file} ${hash}\n")
    string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 build_hash "${hashes}")
string(SUBSTRING ${build_hash} 0 12 build_hash)
set(TOCH_CACHE toch-${VERSION}-${build_hash})
set(TOCH_CACHED_FILES ${quoted})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
