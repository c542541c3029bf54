// Emscripten 3.1.6's FS.rename over an existing file leaves the replaced
// file's node in the table of names, so that a later look-up of the name
// may find that ghost instead of the file (a SAVE over a file replaces it
// by renaming). The old file goes first; in memory, with nothing running
// between, the two steps are still one to the program.
(function () {
  const rename = FS.rename;
  FS.rename = function (from, to) {
    const moved = FS.lookupPath(from).node;
    let old = null;
    try {
      old = FS.lookupPath(to).node;
    } catch (e) {
      old = null;
    }
    if (old && old !== moved && !FS.isDir(old.mode)) FS.unlink(to);
    return rename(from, to);
  };
})();
