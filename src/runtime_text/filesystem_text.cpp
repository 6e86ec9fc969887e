// C text of the file-system statements KILL, NAME, MKDIR, RMDIR and CHDIR,
// with QuickBASIC's errors: 53 for a missing file, 58 for a name that is
// taken, 75 and 76 for paths that cannot be used or found.
#include "runtime_text/library_texts.h"

namespace vorn {

const char kFileSystemText[] = R"C(
extern void KILL_F(char *spec_S)
{
 glob_t g;
 size_t i;

 if (strpbrk(spec_S, "*?") == NULL) {
  if (remove(spec_S) != 0) qb__error(errno == ENOENT ? 53 : 75, 0);
  return;
 }
 if (glob(spec_S, 0, NULL, &g) != 0 || g.gl_pathc == 0) qb__error(53, 0);
 for (i = 0; i < g.gl_pathc; i++)
  if (remove(g.gl_pathv[i]) != 0) qb__error(75, 0);
 globfree(&g);
}

extern void NAME_F(char *old_S, char *new_S)
{
 if (access(old_S, F_OK) != 0) qb__error(53, 0);
 if (access(new_S, F_OK) == 0) qb__error(58, 0);
 if (rename(old_S, new_S) != 0) qb__error(errno == EXDEV ? 74 : 75, 0);
}

extern void MKDIR_F(char *dir_S)
{
 if (mkdir(dir_S, 0777) != 0) qb__error(errno == ENOENT ? 76 : 75, 0);
}

extern void RMDIR_F(char *dir_S)
{
 if (rmdir(dir_S) != 0) qb__error(errno == ENOENT ? 76 : 75, 0);
}

extern void CHDIR_F(char *dir_S)
{
 if (chdir(dir_S) != 0) qb__error(76, 0);
}
)C";

}  // namespace vorn
