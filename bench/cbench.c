/* Runs every line of a file through the C interface and prints the results
 * as the program would, one per line, so that the two can be compared.
 * Usage: cbench FILE */
#include <stdio.h>
#include <string.h>

#include "ombrelix_c.h"

int main(int argc, char** argv) {
  FILE* in = argc > 1 ? fopen(argv[1], "r") : NULL;
  omx_engine* engine = omx_new(NULL, 0);
  if (!in || !engine) return 2;
  char line[4096];
  while (fgets(line, sizeof line, in)) {
    size_t n = strlen(line);
    if (n && line[n - 1] == '\n') line[--n] = '\0';
    omx_line(engine, line, n);
    fputs(omx_result_text(engine), stdout);
  }
  omx_free(engine);
  fclose(in);
  return 0;
}
