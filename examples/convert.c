/* Converts each argument with the engine and prints what came of it:
 *   convert "60 MPH = KM PER HOUR" "3 FEET = SECONDS"
 * Build: cc convert.c $(pkg-config --cflags --libs ombrelix) */
#include <stdio.h>
#include <string.h>

#include <ombrelix_c.h>

int main(int argc, char** argv) {
  omx_engine* engine = omx_new(NULL, 1);
  if (!engine) return 2;
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    if (omx_line(engine, argv[i], strlen(argv[i])) == OMX_FAILED) {
      printf("%s: error %d: %s", argv[i], omx_result_error(engine), omx_result_message(engine));
      failed = 1;
    } else if (omx_result_kind(engine) == OMX_DIMENSIONED) {
      printf("%s: %.6g [%s]", argv[i], omx_result_value(engine), omx_result_unit(engine));
      for (size_t d = 0; omx_dimension(engine, d); ++d)
        if (omx_result_dim(engine, d)) printf(" %s^%d", omx_dimension(engine, d), omx_result_dim(engine, d));
      printf("\n");
    } else {
      printf("%s: %s\n", argv[i], omx_result_shown(engine));
    }
  }
  omx_free(engine);
  return failed;
}
