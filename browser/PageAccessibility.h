#pragma once
// What assistive tools see of a page view: a document, named by its tab, whose text
// they read, select and find their way through with the view's own cursor, and whose
// links and headings are its children: a link named by its text, which a press
// opens, a heading named by its text and telling its level.
class PageView;

// Makes every page view answer as a document; once is enough, more do no harm.
void installPageAccessibility();

// Tells assistive tools that the link the view's cursor now selects (Tab goes from
// link to link) has the focus; nothing when it selects none.
void tellFocusedLink(PageView* view);
