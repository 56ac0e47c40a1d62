// The scenarios' desktop has no printer: the browser's print dialog is
// refused, as a desktop without one would refuse the job.
window.print = function () { throw new Error('no printer'); };
