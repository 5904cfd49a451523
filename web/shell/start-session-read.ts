// Imported first by the page's entry: modules run in the order they are imported, so the stored
// session is read while React and the screens' modules are still being evaluated.
import { startSessionRead } from '../core/auth/stored-session';

startSessionRead();
