#!/usr/bin/env bash
# Serves the calculator's browser page on this machine: builds the web
# preset (Emscripten) when needed and serves build/web/site on 127.0.0.1,
# so only this machine's browser reaches it. Any static web server can
# serve the same folder to others.
# Usage: scripts/serve-web.sh [PORT]   (default 8080)
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}

scripts/install-deps.sh cmake make g++ python3 emscripten
cmake --preset web > /dev/null
cmake --build --preset web --target toch_web_site > /dev/null

echo "The calculator: http://127.0.0.1:$port/  (Ctrl+C stops the server)"
exec python3 - "$port" build/web/site <<'PYTHON'
import functools, http.server, sys
class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, '.wasm': 'application/wasm'}
server = http.server.ThreadingHTTPServer(('127.0.0.1', int(sys.argv[1])),
                                         functools.partial(Handler, directory=sys.argv[2]))
server.serve_forever()
PYTHON
