#pragma once
// What assistive tools see of a page view: a document, named by its tab, whose text
// they read, select and find their way through with the view's own cursor.

// Makes every page view answer as a document; once is enough, more do no harm.
void installPageAccessibility();
